yas = int(input("Yaşınızı girin: "))
if yas >= 18:
    print("Ehliyet alabilirsiniz.")
else:
    print("Henüz ehliyet alamazsınız.")
print("Program bitti.")
