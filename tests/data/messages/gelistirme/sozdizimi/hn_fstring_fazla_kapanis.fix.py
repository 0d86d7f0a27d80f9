saat = int(input("Saat: "))
dakika = int(input("Dakika: "))
print(f"Başlangıç: {saat:02d}:{dakika:02d}")
dakika = dakika + 45
saat = saat + dakika // 60
dakika = dakika % 60
print(f"Bitiş: {saat:02d}:{dakika:02d}")
