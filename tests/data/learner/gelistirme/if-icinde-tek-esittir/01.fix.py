print("1 - Toplama")
print("2 - Çarpma")
secim = input("İşlem seçin: ")
a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
if secim == "1":
    print("Sonuç:", a + b)
elif secim == "2":
    print("Sonuç:", a * b)
else:
    print("Böyle bir işlem yok.")
