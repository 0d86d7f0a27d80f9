def yıldız_çiz(n):
    for i in range(1, n + 1):
        print("*" * i)
   print("Bitti!")

yıldız_çiz(int(input("Kaç satır? ")))
