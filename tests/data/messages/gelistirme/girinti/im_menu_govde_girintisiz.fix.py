print("1- Çay")
print("2- Kahve")
print("3- Su")
secim = input("Seçiminiz: ")
if secim == "1":
    print("Çayınız hazırlanıyor")
elif secim == "2":
    print("Kahveniz hazırlanıyor")
elif secim == "3":
    print("Suyunuz geliyor")
else:
    print("Geçersiz seçim")
