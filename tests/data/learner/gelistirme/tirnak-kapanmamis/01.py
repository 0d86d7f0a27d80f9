print("Hoş geldiniz!")
print("1 - Çay (10 TL)")
print("2 - Kahve (25 TL)")
print("3 - Ayran (12 TL)")
secim = input("Seçiminiz: ")
if secim == "1":
    print("Çayınız hazırlanıyor.")
elif secim == "2":
    print("Kahveniz hazırlanıyor.)
elif secim == "3":
    print("Ayranınız hazırlanıyor.")
else:
    print("Geçersiz seçim.")
