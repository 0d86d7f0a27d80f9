sayi = int(input("Bir sayı girin: "))
if sayi % 2 == 0:
    print("Girdiğiniz sayı çift')
else:
    print("Girdiğiniz sayı tek")
print("Sayının karesi:", sayi ** 2)
