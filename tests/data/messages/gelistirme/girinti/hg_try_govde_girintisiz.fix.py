try:
    sayi = int(input("Sayı: "))
    print("100 / sayı =", 100 / sayi)
except ZeroDivisionError:
    print("Sıfıra bölme hatası")
