try:
    bölen = int(input("Bölen: "))
    print(100 / bölen)
except ZeroDivisionError:
    print("Sıfıra bölünmez!")
