boy = "1.75"
santim = int(boy) * 100
print(santim)
