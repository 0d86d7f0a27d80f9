sayi = int(input("Hangi sayının çarpım tablosu? "))
for i in range(1, 11):
    print(f"{} x {} = {}", sayi, i, sayi * i)
