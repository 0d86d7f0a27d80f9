try:
    s = int(input())
except:
    s = -1
except ValueError:
    s = 0
print(s)
