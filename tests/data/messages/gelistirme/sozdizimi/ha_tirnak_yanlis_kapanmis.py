sayi1 = int(input("Birinci sayı: "))
sayi2 = int(input("İkinci sayı: "))
sonuc = sayi1 * sayi2
print("Çarpımın sonucu:, sonuc)
