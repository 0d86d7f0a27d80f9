print("1- Toplama")
print("2- Çıkarma")
print("3- Çıkış")
secim = input("Seçiminiz: ")
a = 12
b = 5
if secim == "1":
    print("Sonuç:", a + b)
elif secim = "2":
    print("Sonuç:", a - b)
elif secim == "3":
    print("Güle güle")
else:
    print("Geçersiz seçim")
