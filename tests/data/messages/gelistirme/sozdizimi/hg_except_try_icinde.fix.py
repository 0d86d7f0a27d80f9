try:
    sayi = int(input("Bir sayı girin: "))
    print("Karesi:", sayi ** 2)
except ValueError:
    print("Geçersiz giriş")
print("Program sonu")
