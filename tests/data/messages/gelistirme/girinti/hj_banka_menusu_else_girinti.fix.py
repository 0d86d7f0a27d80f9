# Banka hesabı menüsü
bakiye = 1000.0
hareketler = []

while True:
    print("\n1-Bakiye  2-Para yatır  3-Para çek  4-Çıkış")
    secim = input("Seçim: ")
    if secim == "1":
        print(f"Bakiyeniz: {bakiye:.2f} TL")
    elif secim == "2":
        miktar = float(input("Yatırılacak miktar: "))
        if miktar > 0:
            bakiye += miktar
            hareketler.append(("yatırma", miktar))
        else:
            print("Miktar pozitif olmalı.")
    elif secim == "3":
        miktar = float(input("Çekilecek miktar: "))
        if miktar > bakiye:
            print("Yetersiz bakiye!")
        else:
            bakiye -= miktar
            hareketler.append(("çekme", miktar))
    elif secim == "4":
        break
    else:
        print("Hatalı seçim.")

print("\nHesap hareketleri:")
for tur, tutar in hareketler:
    print(f"  {tur:<8} {tutar:>8.2f} TL")
print(f"Son bakiye: {bakiye:.2f} TL")
