yas = int(input("Yaşınız: "))
if yas >= 18:
    print("Oy kullanabilirsiniz")
