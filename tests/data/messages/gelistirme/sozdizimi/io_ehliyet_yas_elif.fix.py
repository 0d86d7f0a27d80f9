yas = int(input("Yaşınız: "))
if yas < 18:
    print("Henüz ehliyet alamazsınız")
elif 18 == yas:
    print("Bu yıl ehliyet alabilirsiniz!")
else:
    print("Ehliyet alabilirsiniz")
