boy = 5
for satir in range(1, boy + 1):
    print("*" * satir)
for satir in range(boy - 1, 0, -1):
    print("*" * satir)
