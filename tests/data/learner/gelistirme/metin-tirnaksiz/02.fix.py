bakiye = 500

while True:
    print("1- Bakiye göster")
    print("2- Para yatır")
    print("3- Çıkış")
    secim = input("Seçiminiz: ")
    if secim == "1":
        print("Bakiyeniz:", bakiye, "TL")
    elif secim == "2":
        bakiye = bakiye + 100
        print("100 TL yatırıldı.")
    elif secim == "3":
        print("Güle güle!")
        break
    else:
        print("Geçersiz seçim, tekrar deneyin.")
