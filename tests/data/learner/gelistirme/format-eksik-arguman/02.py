sayi = int(input("Hangi sayının çarpım tablosu? "))
sinir = int(input("Kaça kadar? "))
print("--- {} tablosu ---".format(sayi))
for i in range(1, sinir + 1):
    sonuc = sayi * i
    print("{} x {} = {}".format(sayi, i))
if sinir > 10:
    print("Uzun bir tablo oldu!")
print("Tablo bitti.")
