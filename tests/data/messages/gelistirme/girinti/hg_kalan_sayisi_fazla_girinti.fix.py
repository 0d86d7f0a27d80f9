notlar = [45, 78, 90, 33, 60]
gecen = 0
for n in notlar:
    if n >= 50:
        gecen += 1
print("Geçen öğrenci sayısı:", gecen)
print("Kalan öğrenci sayısı:", len(notlar) - gecen)
