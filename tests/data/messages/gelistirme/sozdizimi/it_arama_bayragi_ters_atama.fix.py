sayilar = [4, 8, 15, 16, 23, 42]
aranan = int(input("Aranacak sayı: "))
bulundu = False
for sayi in sayilar:
    if sayi == aranan:
        bulundu = True
        break
if bulundu:
    print("Sayı listede var.")
else:
    print("Sayı listede yok.")
