# Basit ATM programı
bakiye = 1000.0
pin = "1234"
hareketler = []

deneme = 0
while deneme < 3:
    girilen = input("PIN kodunuz: ")
    if girilen == pin:
        print("Giriş başarılı.")
        break
    deneme += 1
    print("Hatalı PIN.")
else:
    print("Kartınız bloke oldu.")
    exit()

while True:
    print("1. Bakiye sorgula")
    print("2. Para yatır")
    print("3. Para çek")
    print("4. Hesap hareketleri")
    print("0. Çıkış")
    islem = input("İşlem: ")
    if islem == "1":
        print("Bakiyeniz:", bakiye, "TL")
    elif islem == "2":
        miktar = float(input("Yatırılacak tutar: "))
        if miktar > 0:
            bakiye += miktar
            hareketler.append("+" + str(miktar))
            print("Yeni bakiye:", bakiye)
        else:
            print("Tutar pozitif olmalı.")
    elif islem == "3":
        miktar = float(input("Çekilecek tutar: "))
        if miktar > bakiye:
            print("Yetersiz bakiye!")
        elif miktar <= 0:
            print("Geçersiz tutar.")
        else:
            bakiye -= miktar
            hareketler.append("-" + str(miktar))
            print("Paranızı alın. Kalan:", bakiye)
    elif islem == "4":
        if hareketler:
            for h in hareketler:
                print(h)
        else:
            print("Hareket yok.")
    elif islem == "0":
        print("İyi günler!")
        break
    else:
        print("Geçersiz işlem.")
