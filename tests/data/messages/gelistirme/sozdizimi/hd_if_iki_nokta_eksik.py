yas = int(input("Yaşınız: "))
if yas >= 18
    print("Reşitsiniz")
else:
    print("Reşit değilsiniz")
print("Güle güle")
