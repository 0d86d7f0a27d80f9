bakiye = 1000

print("1 - Bakiye göster")
print("2 - 100 TL çek")
print("3 - Çıkış")
secim = input("Seçiminiz: ")

if secim == "1":
    print("Bakiyeniz:", bakiye, "TL")
elif secim == "2":
    bakiye = bakiye - 100
    print("100 TL çekildi. Kalan:", bakiye, "TL")
elif secim == "3":
    print("Çıkış yapılıyor, güle güle.")
