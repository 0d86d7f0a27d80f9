gizli = 42
bulundu = False
deneme = 0

print("1 ile 100 arasında bir sayı tuttum. 5 hakkınız var.")
while deneme < 5 and not bulundu:
    tahmin = int(input("Tahmininiz: "))
    deneme += 1
    if tahmin < gizli:
        print("Daha büyük!")
    elif tahmin > gizli:
        print("Daha küçük!")
    else:
        bulundu = True

if bulundu:
    print("Tebrikler,", deneme, "denemede buldunuz!")
else:
    print("Hakkınız bitti. Sayı", gizli, "idi.")
