uzunluk = float(input("Dikdörtgenin uzunluğu: "))
genislik = float(input("Dikdörtgenin genişliği: "))
alan = uzunluk * genislik
cevre = 2 * (uzunluk + genislik)
print(f"Alan: {alan:.2f} m²")
print(f"Çevre: {cevre:.2f m")
