sayi = int(input("Sayı: "))
if sayi % 3 = 0 and sayi % 5 == 0:
    print("Hem 3'e hem 5'e bölünür")
elif sayi % 3 == 0:
    print("Sadece 3'e bölünür")
else:
    print("3'e bölünmez")
