# girdi: 1234
sayi = input("Bir sayı: ")
ters = sayi[::-1]
print("Tersi:", ters)
toplam = int(sayi) + int(ters)
print("Toplamları:", toplam)
