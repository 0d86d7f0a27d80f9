sayi = int(input("Bir sayı girin: "))
print("Çift mi?", sayi % 2 = 0)
print("Pozitif mi?", sayi > 0)
print("Karesi:", sayi ** 2)
