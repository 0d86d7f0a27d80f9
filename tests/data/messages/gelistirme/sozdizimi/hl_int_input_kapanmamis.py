yas = int(input("Yaşınız: ")
if (yas >= 13 and
        yas <= 19):
    print("Gençsiniz")
elif yas < 13:
    print("Çocuksunuz")
else:
    print("Yetişkinsiniz")
