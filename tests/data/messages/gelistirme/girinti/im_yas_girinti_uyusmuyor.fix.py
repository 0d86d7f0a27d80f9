yaş = int(input("Yaşınız: "))
if yaş < 18:
    print("Reşit değilsiniz")
    print("Ehliyet alamazsınız")
else:
    print("Reşitsiniz")
    print("Ehliyet alabilirsiniz")
