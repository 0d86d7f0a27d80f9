konum = (3, 5)
adim = int(input("Kaç adım sağa gidilsin? "))
konum[0] = konum[0] + adim
print("Yeni konum:", konum)
