print('''Lütfen bir işlem seçin:
1- Toplama
2- Çıkarma''')
secim = input("Seçim: ")
a, b = 8, 5
if secim == "1":
    print("Sonuç:", a + b)
else:
    print("Sonuç:", a - b)
