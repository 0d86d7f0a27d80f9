bolen = int(input("Bölen: "))
if bolen =! 0:
    print("Sonuç:", 100 / bolen)
else:
    print("Sıfıra bölünemez!")
