print("Kare hesaplayıcı")

try:
    sayi = int(input("Bir tam sayı girin: "))
    print("Karesi:", sayi * sayi)
except ValueError:
    print("Bu bir sayı değil!")
print("Program bitti.")

print("Tekrar görüşmek üzere.")
print("Hoşça kalın!")
