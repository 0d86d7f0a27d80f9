while True:
    secim = input("1) Selam  2) Saat  3) Çıkış: ")
    if secim == "1":
        print("Selam!")
    elif secim == "2":
        print("Saat 12:00")
     elif secim == "3":
        break
print("Görüşmek üzere.")
