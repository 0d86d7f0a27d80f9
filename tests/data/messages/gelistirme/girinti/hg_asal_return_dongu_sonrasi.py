def asal_mi(n):
    if n < 2:
        return False
    for b in range(2, n):
        if n % b == 0:
            return False
      return True

sayi = int(input("Bir sayı: "))
print(sayi, "asal mı?", asal_mi(sayi))
