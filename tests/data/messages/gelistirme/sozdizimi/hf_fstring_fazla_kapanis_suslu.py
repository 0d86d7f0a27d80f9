isimler = ["Ahmet", "Fatma", "Selin"]
print("Sıralama listesi:")
for sira, isim in enumerate(isimler, 1):
    print(f"{sira}. sırada {isim}} var")
print(f"Toplam {len(isimler)} kişi")
