satislar = [
    120,
    340
    275,
    90,
]
hedef = int(input("Günlük hedef: "))
for gun, s in enumerate(satislar, 1):
    if s >= hedef:
        print(f"{gun}. gün: {s} (hedef tuttu)")
    else:
        print(f"{gun}. gün: {s} (hedefin altında)")
