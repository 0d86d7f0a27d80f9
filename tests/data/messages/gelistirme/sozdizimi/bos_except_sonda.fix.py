try:
    s = int(input())
except ValueError:
    s = 0
except:
    s = -1
print(s)
