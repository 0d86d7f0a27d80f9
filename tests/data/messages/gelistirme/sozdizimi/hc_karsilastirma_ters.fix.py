yas = int(input("Yaşınız: "))
if yas >= 18:
    print("Ehliyet alabilirsiniz.")
else:
    print("Henüz ehliyet alamazsınız.")
