konum = (3, 5)
adim = int(input("Kaç adım sağa gidilsin? "))
konum = (konum[0] + adim, konum[1])
print("Yeni konum:", konum)
