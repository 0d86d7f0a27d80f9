tahmin = int(input("Aklımdan 1-5 arası bir sayı tuttum: "))
if tahmin == 3:
    print("Bildiniz!")
else:
    print("Bilemediniz, doğru cevap 3 idi.")
