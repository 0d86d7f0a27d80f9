x = float(input("Bir sayı: "))
if 0 <= x <= 100:
    print("Geçerli yüzde değeri")
    print("Kesir olarak:", x / 100)
else:
    print("Yüzde 0 ile 100 arasında olmalı")
