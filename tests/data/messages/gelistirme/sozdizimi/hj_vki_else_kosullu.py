# Vücut kitle indeksi (VKİ) hesaplama
boy = float(input("Boyunuz (metre): "))
kilo = float(input("Kilonuz (kg): "))

vki = kilo / boy ** 2

if vki < 18.5:
    kategori = "Zayıf"
elif vki < 25:
    kategori = "Normal"
else vki < 30:
    kategori = "Fazla kilolu"
else:
    kategori = "Obez"

print(f"VKİ değeriniz: {vki:.1f}")
print("Kategori:", kategori)

# normal aralık için kilo sınırları
alt_kilo = 18.5 * boy ** 2
ust_kilo = 24.9 * boy ** 2
print(f"Boyunuz için normal kilo aralığı: {alt_kilo:.1f} - {ust_kilo:.1f} kg")

if kilo > ust_kilo:
    print("Vermeniz gereken kilo:", round(kilo - ust_kilo, 1))
elif kilo < alt_kilo:
    print("Almanız gereken kilo:", round(alt_kilo - kilo, 1))
