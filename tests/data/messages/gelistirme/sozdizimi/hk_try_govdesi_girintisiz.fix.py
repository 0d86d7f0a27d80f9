try:
    sayi = int(input("Bir sayı: "))
    print("İki katı:", sayi * 2)
except ValueError:
    print("Bu bir sayı değil!")
print("Program sonu")
