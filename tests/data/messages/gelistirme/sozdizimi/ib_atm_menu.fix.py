bakiye = 1000
print("1- Bakiye görüntüle")
print("2- Para çek")
print("3- Para yatır")
secim = int(input("İşlem seçin: "))
if secim == 1:
    print("Bakiyeniz:", bakiye)
elif secim == 2:
    miktar = int(input("Çekilecek miktar: "))
    if miktar > bakiye:
        print("Yetersiz bakiye")
    else:
        bakiye -= miktar
        print("Yeni bakiye:", bakiye)
elif secim == 3:
    miktar = int(input("Yatırılacak miktar: "))
    bakiye += miktar
    print("Yeni bakiye:", bakiye)
else:
    print("Hatalı seçim")
