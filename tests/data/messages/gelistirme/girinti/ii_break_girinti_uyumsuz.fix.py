sayilar = [4, 8, 15, 16, 23, 42]
aranan = int(input("Aranan sayı: "))
bulundu = False
for sayi in sayilar:
    print("Bakılıyor:", sayi)
    if sayi == aranan:
        bulundu = True
        print("Sayı bulundu!")
        break
if not bulundu:
    print("Sayı listede yok.")
