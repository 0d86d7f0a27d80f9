a = int(input("Bölünen: "))
b = int(input("Bölen: "))
sonuc = a / b
print("Sonuç:", sonuc)
