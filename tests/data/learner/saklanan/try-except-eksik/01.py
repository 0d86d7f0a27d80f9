print("Kare hesaplayıcı")

try:
    sayi = int(input("Bir tam sayı girin: "))
    print("Karesi:", sayi * sayi)
print("Program bitti.")

print("Tekrar görüşmek üzere.")
print("Hoşça kalın!")
