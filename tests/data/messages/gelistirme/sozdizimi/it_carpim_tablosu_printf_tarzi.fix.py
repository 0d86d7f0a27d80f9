sayi = int(input("Hangi sayının çarpım tablosu? "))
for i in range(1, 11):
    print(f"{sayi} x {i} = {sayi * i}")
