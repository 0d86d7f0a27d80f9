# Banka hesabı kontrolü
bakiye = int(input("Bakiye: "))
if bakiye < 0:
        print("Hesabınız eksi bakiyede!")
print("Güncel bakiye:", bakiye)
