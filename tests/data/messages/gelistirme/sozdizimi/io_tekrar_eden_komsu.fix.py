sayilar = input("Sayıları boşlukla girin: ").split()
sayilar.sort()
for i in range(len(sayilar) - 1):
    if sayilar[i] == sayilar[i + 1]:
        print("Tekrar eden sayı:", sayilar[i])
