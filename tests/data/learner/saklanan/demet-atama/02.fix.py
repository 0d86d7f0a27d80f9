hareketler = "KKDBGK"
konum = [0, 0]

for h in hareketler:
    if h == "K":
        konum[1] = konum[1] + 1
    elif h == "G":
        konum[1] = konum[1] - 1
    elif h == "D":
        konum[0] = konum[0] + 1
    elif h == "B":
        konum[0] = konum[0] - 1
    print(h, "hareketinden sonra robot:", konum)

print("Robotun son konumu:", konum)
